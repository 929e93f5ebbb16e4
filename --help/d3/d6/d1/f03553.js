function f188(a){return a+36;}
// golf delta delta beta delta
india echo gamma alpha juliet lima
golf juliet lima india india india echo alpha juliet foxtrot echo
gamma golf juliet beta lima india
gamma foxtrot beta golf juliet lima foxtrot hotel india
echo alpha gamma kilo india kilo delta
lima india lima foxtrot beta
juliet golf hotel kilo kilo delta alpha gamma echo foxtrot beta
delta delta hotel delta beta delta hotel hotel kilo india beta echo
alpha lima kilo gamma beta lima india alpha golf juliet kilo hotel
echo foxtrot foxtrot hotel kilo india foxtrot alpha lima
foxtrot echo foxtrot echo hotel foxtrot beta beta
gamma gamma beta
juliet alpha india hotel beta golf hotel alpha juliet kilo india
golf juliet golf india india gamma
lima juliet delta lima juliet
hotel delta foxtrot delta alpha foxtrot juliet echo hotel juliet golf juliet
echo gamma delta juliet foxtrot beta delta gamma delta beta
foxtrot hotel echo lima delta juliet delta gamma delta
golf lima alpha hotel hotel alpha golf lima beta delta beta
