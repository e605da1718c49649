// The runs compared between the programs built for this machine and the page: one input script each,
// in this order (adapte's first run adapts the installation, as the launcher's first run does; those
// after it start from what it wrote).
const ToMainMenu = "until BUTINEUSE\nsnap title\nkey SPACE\nuntil CHOISISSEZ\n";
const PointAt = (x, y) => `wait 150\nmouse ${x} ${y}\nwait 100\nclick left\n`;
const SocialMenu = "until EXPERIENCES SUR LA VIE SOCIALE\nwait 100\n";

export const Cases = [
  {
    // Before the adaptation APIVOL stops on its missing configuration: the page shows the line.
    name: "APIVOL before adapte",
    program: "APIVOL", args: [],
    script: "wait 100\n",
    fatal: "Erreur d'exécution 2 : fichier introuvable (par_ab.dat)",
  },
  {
    name: "adapte /CARTE, sociale",
    program: "adapte", args: ["/CARTE"],
    script: "until <ENTREE> pour poursuivre\nsnap options\nkey ENTER\nuntil Appuyez sur une touche\nsnap calibration\n" +
            "wait 500\nsnap calibration_later\nkey SPACE\n",
  },
  {
    name: "Observer butiner",
    program: "APIVOL", args: [],
    script: ToMainMenu + "snap menu\nkey ENTER\nuntil FAITES VOTRE CHOIX\nsnap foraging\nkey ENTER\n" +
            "until (touche)-suite\nwait 1500\nsnap scout\nkey SPACE\nuntil Observez\nkey ENTER\nwait 500\nsnap flight\nwait 2500\nsnap flight_later\n" +
            "key SPACE\nuntil Par exemple\nkey ENTER\nwait 500\nsnap flight_example\nkey SPACE\nuntil pour butiner\n" +
            "snap field\nkey ENTER\nwait 300\nkey RIGHT\nkey RIGHT\nkey DOWN\nwait 200\nsnap pointer\nend\n",
  },
  {
    name: "tutorat3 questionnaire",
    program: "APIVOL", args: [],
    script: ToMainMenu + "key DOWN\nkey ENTER\nuntil quitter\nsnap choice\nkey ENTER\nuntil ESC\nsnap question\n" +
            "key 1\nwait 500\nsnap answered\nkey ESC\nuntil (Q)uitter\nsnap quit\nkey Q\n" +
            "until CHOISISSEZ\nsnap back\nend\n",
  },
  {
    name: "sociale dance",
    program: "APIVOL", args: [],
    script: ToMainMenu + "key DOWN\nkey DOWN\nkey ENTER\nuntil EXPERIENCES\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n" +
            "key ENTER\n" + SocialMenu + "snap social_menu\nkey DOWN\nkey DOWN\nkey ENTER\nuntil voir danser\n" +
            "wait 200\nsnap distance\nkey ENTER\nwait 2500\nsnap dance\nwait 2500\nsnap dance_later\nend\n",
  },
  {
    name: "access words",
    program: "adapte", args: ["/CARTE"],
    script: "type gravelo\nkey ENTER\nuntil BONJOUR\nsnap hello\nkey ENTER\nuntil MODIFICATION\nsnap options\nend\n",
  },
  {
    name: "morphology pointing",
    program: "APIVOL", args: [],
    script: ToMainMenu + "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nuntil petite croix\nsnap cross\nkey SPACE\n" +
            PointAt(320, 175) + "wait 300\nsnap pointed\n" + PointAt(20, 20) + "until en dehors\nsnap outside\nend\n",
  },
];
