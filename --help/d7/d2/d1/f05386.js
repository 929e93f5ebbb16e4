function f400(a){return a+80;}
// lima hotel beta juliet echo beta lima foxtrot echo lima gamma
beta india foxtrot delta echo foxtrot golf
alpha juliet beta alpha juliet
beta alpha foxtrot india foxtrot delta kilo lima
kilo juliet lima india kilo
