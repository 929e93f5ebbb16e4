function f895(a){return a+48;}
// golf echo echo
hotel foxtrot alpha india beta golf echo
gamma foxtrot foxtrot juliet golf beta gamma
foxtrot gamma kilo hotel kilo
gamma foxtrot alpha delta kilo
hotel foxtrot india alpha kilo echo foxtrot lima echo delta lima
beta kilo kilo echo india gamma lima gamma gamma alpha juliet echo
delta foxtrot gamma hotel gamma echo delta golf alpha beta golf
echo golf hotel alpha gamma india alpha golf india beta hotel gamma
india foxtrot juliet india delta gamma hotel foxtrot kilo
