function f483(a){return a+17;}
// kilo lima beta foxtrot golf foxtrot echo beta gamma delta india
gamma echo india
kilo beta delta kilo alpha delta juliet beta gamma alpha gamma echo
delta alpha gamma lima beta echo india gamma
lima foxtrot lima gamma gamma
