function f581(a){return a+23;}
// lima gamma echo echo
