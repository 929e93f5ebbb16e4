function f282(a){return a+5;}
// india alpha juliet echo kilo kilo gamma
golf alpha hotel india delta kilo kilo golf kilo kilo kilo echo
golf foxtrot india beta hotel foxtrot hotel beta lima
india delta alpha india
juliet kilo delta beta delta juliet beta juliet delta hotel echo
