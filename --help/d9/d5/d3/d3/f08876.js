function f533(a){return a+11;}
// gamma gamma alpha beta
kilo lima juliet kilo lima beta kilo juliet india india alpha hotel
beta echo india beta kilo golf kilo foxtrot hotel lima foxtrot golf
delta beta alpha echo alpha echo beta beta echo
alpha india gamma beta juliet foxtrot golf
alpha kilo gamma hotel india lima gamma kilo
juliet echo delta foxtrot beta beta hotel hotel
gamma gamma delta
echo hotel alpha india gamma india juliet
kilo kilo beta beta golf kilo echo kilo beta
hotel foxtrot delta kilo hotel echo foxtrot delta hotel
delta foxtrot beta alpha gamma lima gamma
beta beta alpha
foxtrot gamma delta echo hotel delta delta golf india
delta beta alpha foxtrot echo lima gamma lima
gamma alpha lima kilo beta hotel
india juliet foxtrot echo juliet beta india golf beta
beta gamma kilo juliet beta golf foxtrot
