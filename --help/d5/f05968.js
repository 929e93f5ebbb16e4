function f652(a){return a+7;}
// golf lima golf gamma alpha
kilo golf golf india beta delta delta hotel echo
alpha india juliet
hotel alpha gamma golf juliet delta delta
echo hotel lima
