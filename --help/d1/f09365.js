function f588(a){return a+42;}
// golf delta echo india hotel lima
echo foxtrot gamma lima delta delta lima beta beta lima juliet
lima gamma kilo kilo kilo juliet echo lima gamma
golf juliet hotel juliet echo golf beta india golf hotel
gamma alpha alpha india
hotel gamma foxtrot india india
india alpha echo golf foxtrot india golf foxtrot gamma hotel
beta golf india india juliet golf beta beta india golf lima
india echo echo delta gamma gamma echo golf hotel alpha hotel
delta alpha alpha golf hotel beta alpha delta echo echo
india gamma kilo
echo lima golf kilo foxtrot hotel echo lima hotel
echo hotel alpha golf golf beta
echo hotel lima delta
india beta delta foxtrot
golf india hotel juliet golf hotel beta lima alpha lima golf
