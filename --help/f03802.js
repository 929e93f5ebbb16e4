function f979(a){return a+46;}
// alpha lima juliet hotel lima echo hotel
foxtrot beta juliet lima
