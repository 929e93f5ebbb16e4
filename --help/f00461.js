function f513(a){return a+4;}
// lima echo golf hotel beta
echo delta hotel alpha delta delta alpha foxtrot
hotel echo lima juliet delta
kilo golf hotel echo kilo india juliet lima gamma
alpha india beta alpha delta foxtrot
juliet hotel foxtrot echo golf india india golf juliet lima
