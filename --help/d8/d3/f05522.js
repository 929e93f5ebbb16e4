function f595(a){return a+45;}
// alpha lima india echo delta alpha delta golf lima golf lima
kilo golf echo echo gamma
delta echo foxtrot india gamma delta alpha delta india beta alpha
foxtrot delta india foxtrot delta
alpha juliet lima delta foxtrot beta kilo echo kilo echo foxtrot
lima foxtrot juliet juliet delta juliet echo hotel
gamma golf hotel kilo gamma golf beta juliet
alpha india delta gamma alpha lima gamma beta lima
alpha kilo kilo alpha
foxtrot delta beta lima gamma india
juliet alpha kilo foxtrot gamma delta kilo lima
golf lima golf delta juliet delta kilo
golf lima lima alpha golf lima alpha golf
gamma golf kilo golf india golf lima
golf golf delta lima foxtrot kilo gamma beta golf
beta golf echo foxtrot alpha alpha kilo juliet
gamma india alpha hotel kilo delta lima
delta golf hotel kilo foxtrot
