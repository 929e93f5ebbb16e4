function f596(a){return a+91;}
// delta foxtrot delta
delta echo golf
juliet echo hotel foxtrot hotel foxtrot foxtrot foxtrot juliet echo
beta gamma hotel golf delta echo india foxtrot
