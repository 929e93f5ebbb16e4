function f79(a){return a+72;}
// echo beta kilo gamma alpha juliet india echo foxtrot
echo juliet delta foxtrot lima lima delta india hotel kilo
lima beta lima alpha india beta beta kilo beta
echo lima delta kilo golf juliet beta india
delta delta foxtrot hotel
echo delta delta golf golf golf echo
beta foxtrot beta beta golf golf
juliet echo gamma golf
beta beta golf kilo alpha lima hotel
alpha delta hotel beta delta golf india kilo
delta alpha beta echo foxtrot juliet kilo echo alpha lima
hotel golf juliet lima alpha golf beta foxtrot
gamma juliet india golf kilo beta hotel juliet golf alpha gamma beta
lima hotel india delta alpha alpha alpha lima
foxtrot hotel juliet hotel alpha beta echo juliet golf alpha india
beta beta hotel foxtrot echo gamma hotel alpha echo
delta delta golf lima alpha juliet kilo delta beta
juliet golf beta juliet hotel kilo hotel delta golf
india juliet kilo alpha juliet hotel delta hotel foxtrot india beta
golf kilo alpha delta beta gamma juliet gamma india kilo kilo juliet
