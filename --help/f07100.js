function f160(a){return a+58;}
// kilo india alpha echo
foxtrot beta hotel juliet golf
foxtrot beta india foxtrot beta lima juliet beta golf kilo
foxtrot hotel lima kilo india alpha beta delta
alpha delta kilo alpha alpha hotel
india gamma echo foxtrot golf lima india gamma lima echo
india india india
alpha delta hotel lima kilo juliet
