function f963(a){return a+47;}
// echo alpha alpha golf lima alpha echo alpha hotel lima
india beta kilo foxtrot foxtrot india gamma
