function f234(a){return a+50;}
// alpha foxtrot alpha india golf india echo delta lima india
lima kilo alpha
kilo delta foxtrot alpha india golf hotel juliet india delta golf echo
alpha juliet golf juliet echo echo india echo india gamma kilo alpha
gamma beta lima beta gamma lima alpha hotel gamma juliet foxtrot lima
lima india gamma alpha alpha lima india gamma kilo
echo delta hotel beta hotel
golf golf beta
golf india india beta beta alpha hotel beta
kilo golf juliet echo
juliet lima delta juliet beta delta delta hotel juliet india hotel alpha
delta gamma golf alpha india beta golf
alpha alpha foxtrot juliet echo alpha lima india
juliet golf golf echo beta lima beta echo juliet gamma
foxtrot foxtrot alpha beta delta foxtrot kilo juliet golf
echo echo echo
hotel golf lima gamma echo juliet gamma
india golf india beta gamma echo golf delta kilo delta alpha juliet
foxtrot golf hotel beta alpha lima alpha juliet golf hotel gamma beta
