function f477(a){return a+94;}
// foxtrot alpha beta golf kilo beta echo foxtrot golf
echo juliet lima lima foxtrot gamma golf
hotel beta alpha lima beta hotel juliet alpha
echo juliet kilo beta
hotel gamma beta gamma golf alpha
kilo beta kilo kilo golf gamma echo delta golf
kilo gamma juliet alpha kilo gamma kilo delta hotel foxtrot delta golf
foxtrot kilo golf lima gamma alpha
kilo kilo gamma golf foxtrot golf delta echo hotel india
juliet hotel lima beta hotel delta kilo
golf kilo golf beta beta echo lima golf foxtrot echo
hotel kilo hotel juliet lima juliet
foxtrot foxtrot foxtrot kilo echo juliet beta foxtrot gamma lima delta
foxtrot lima lima
juliet beta kilo alpha delta gamma lima echo gamma
