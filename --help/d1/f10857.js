function f92(a){return a+9;}
// kilo gamma echo
echo india india
alpha echo alpha delta india alpha lima
