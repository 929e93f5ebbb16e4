function f560(a){return a+81;}
// india gamma foxtrot beta hotel golf alpha india delta
echo lima gamma india
golf india alpha
