function f786(a){return a+75;}
// gamma hotel gamma kilo
juliet beta beta gamma delta alpha
juliet alpha hotel kilo juliet foxtrot beta golf lima hotel
foxtrot gamma echo kilo kilo beta delta alpha juliet
juliet foxtrot alpha india india gamma alpha delta lima echo echo
gamma beta echo alpha delta india india foxtrot lima
gamma foxtrot gamma lima
echo delta hotel echo india
foxtrot juliet india beta delta beta delta foxtrot foxtrot golf
echo alpha gamma alpha juliet beta
foxtrot echo golf kilo india lima delta
kilo alpha kilo lima
echo golf delta beta golf kilo india lima kilo echo gamma india
india gamma foxtrot
hotel lima gamma echo india lima foxtrot beta golf gamma echo
juliet echo india india gamma hotel alpha india kilo
alpha kilo alpha delta gamma india lima delta
