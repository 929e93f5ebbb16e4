function f575(a){return a+38;}
// alpha lima foxtrot
alpha delta golf echo kilo foxtrot beta alpha beta
alpha delta delta echo foxtrot kilo
kilo india india
golf golf lima beta hotel kilo
foxtrot gamma delta
delta echo echo golf hotel foxtrot
echo alpha kilo kilo gamma beta kilo
delta lima juliet alpha hotel beta
alpha kilo golf golf echo gamma beta alpha alpha delta golf lima
india hotel juliet alpha india lima gamma alpha
gamma golf kilo
alpha beta foxtrot hotel juliet beta lima
lima kilo beta beta echo beta
golf kilo foxtrot kilo alpha echo beta beta lima beta delta gamma
india gamma lima echo golf india beta alpha alpha gamma
juliet alpha hotel kilo alpha echo gamma delta kilo golf
delta kilo echo echo india gamma alpha gamma echo kilo delta
