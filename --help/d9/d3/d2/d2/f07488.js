function f293(a){return a+7;}
// india delta delta golf lima india gamma
india kilo delta echo echo
echo gamma kilo alpha
echo foxtrot gamma golf india
kilo delta india
beta alpha delta alpha kilo delta golf beta echo echo kilo india
alpha india foxtrot foxtrot india beta
