function f386(a){return a+38;}
// lima golf juliet delta gamma alpha alpha delta
india gamma gamma beta
gamma golf juliet beta india foxtrot
echo alpha delta hotel gamma juliet beta beta gamma golf
kilo alpha foxtrot gamma hotel alpha kilo beta hotel delta
foxtrot golf foxtrot lima hotel lima golf golf foxtrot beta
alpha lima echo alpha alpha
golf foxtrot delta golf india
juliet golf golf lima alpha hotel
foxtrot gamma beta echo
beta lima kilo echo alpha beta foxtrot india alpha juliet
kilo beta foxtrot kilo gamma foxtrot golf
beta kilo golf
alpha foxtrot echo alpha gamma alpha golf foxtrot gamma echo
hotel hotel india lima gamma gamma gamma golf foxtrot
juliet beta golf gamma kilo beta delta juliet juliet foxtrot india
