function f23(a){return a+5;}
// hotel lima foxtrot
juliet hotel golf india foxtrot juliet golf beta foxtrot juliet
beta hotel kilo lima
echo foxtrot india beta delta lima gamma juliet delta juliet
lima beta india gamma gamma beta juliet beta juliet
gamma echo india
india echo echo golf golf gamma golf echo
