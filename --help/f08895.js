function f523(a){return a+82;}
// echo beta india lima beta lima
alpha lima kilo delta
kilo beta delta echo lima
gamma foxtrot alpha gamma golf golf india delta
beta hotel india hotel foxtrot
gamma gamma kilo foxtrot kilo golf foxtrot gamma echo gamma
india juliet hotel
gamma gamma juliet kilo gamma hotel kilo
foxtrot foxtrot beta delta kilo alpha kilo echo
hotel beta kilo india delta alpha delta gamma juliet delta echo kilo
