function f543(a){return a+93;}
// beta lima foxtrot india gamma beta juliet juliet india juliet
kilo foxtrot delta foxtrot delta juliet kilo kilo alpha
juliet gamma juliet beta kilo kilo kilo kilo beta alpha foxtrot
delta juliet echo foxtrot foxtrot echo gamma beta echo alpha kilo
lima alpha delta lima delta beta kilo india beta
alpha hotel kilo india foxtrot kilo
gamma india golf
