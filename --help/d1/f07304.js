function f442(a){return a+15;}
// gamma foxtrot foxtrot golf lima lima
foxtrot echo india india india india india golf foxtrot delta golf
juliet alpha gamma beta alpha delta india golf alpha
juliet gamma golf alpha juliet
beta delta delta beta india lima alpha golf alpha beta india
juliet gamma golf kilo kilo kilo juliet foxtrot
lima alpha echo alpha foxtrot echo hotel foxtrot kilo lima juliet kilo
gamma india gamma lima gamma hotel kilo
kilo juliet lima
beta foxtrot kilo
juliet gamma kilo juliet gamma delta beta golf
kilo foxtrot india juliet kilo beta foxtrot
kilo hotel india delta
india india juliet foxtrot echo beta foxtrot india golf
delta beta alpha juliet lima foxtrot golf echo
