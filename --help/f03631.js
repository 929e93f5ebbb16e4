function f219(a){return a+41;}
// juliet echo kilo gamma echo echo
india gamma kilo hotel hotel kilo hotel echo lima hotel
alpha alpha india hotel
beta beta beta alpha hotel foxtrot echo india gamma juliet echo
alpha gamma foxtrot golf foxtrot golf india beta juliet hotel delta
gamma echo beta india foxtrot echo delta lima lima delta gamma golf
lima echo lima kilo hotel echo hotel beta alpha foxtrot juliet lima
echo gamma golf beta lima
golf gamma echo kilo beta india hotel gamma kilo
golf echo gamma foxtrot golf india gamma lima juliet delta echo echo
echo lima beta alpha hotel kilo juliet foxtrot gamma
lima gamma delta beta hotel
