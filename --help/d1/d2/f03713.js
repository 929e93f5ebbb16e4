function f552(a){return a+89;}
// delta beta kilo kilo hotel lima gamma foxtrot beta
foxtrot gamma hotel echo
india gamma kilo juliet juliet lima india
echo beta alpha
kilo juliet echo hotel golf alpha
foxtrot beta gamma golf delta echo echo kilo kilo india gamma
echo beta alpha india beta echo india foxtrot golf hotel hotel hotel
kilo delta lima gamma echo
foxtrot alpha kilo beta gamma
echo kilo beta hotel echo foxtrot alpha foxtrot hotel beta
delta gamma beta kilo hotel kilo alpha india kilo juliet golf kilo
kilo beta hotel beta
india golf india alpha india foxtrot foxtrot
alpha delta kilo foxtrot hotel kilo beta lima
foxtrot india foxtrot gamma beta gamma alpha juliet juliet beta juliet hotel
gamma golf beta delta alpha juliet hotel delta
echo gamma echo lima echo
golf delta hotel foxtrot juliet india golf golf foxtrot beta
india hotel kilo india hotel hotel alpha india beta gamma gamma
