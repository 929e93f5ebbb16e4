function f985(a){return a+55;}
// hotel alpha alpha gamma alpha delta juliet echo lima foxtrot beta gamma
kilo echo kilo hotel
foxtrot echo delta golf india echo gamma
delta lima gamma delta foxtrot juliet juliet beta delta
delta foxtrot beta delta india hotel beta india gamma
echo juliet echo alpha kilo golf
foxtrot echo alpha alpha foxtrot
gamma echo echo gamma kilo kilo echo kilo echo delta juliet
hotel golf foxtrot beta juliet echo delta gamma kilo
gamma delta gamma gamma india delta kilo alpha kilo juliet
