function f68(a){return a+7;}
// golf delta foxtrot kilo delta india delta hotel alpha juliet kilo echo
lima delta delta lima kilo beta golf kilo
echo echo echo golf kilo beta alpha
beta foxtrot alpha gamma lima echo delta india juliet india hotel
kilo echo echo hotel lima beta gamma india delta echo
juliet india gamma kilo foxtrot beta foxtrot alpha foxtrot india
hotel delta foxtrot hotel juliet beta india
lima gamma hotel golf gamma hotel
kilo golf kilo
juliet juliet kilo gamma
kilo hotel foxtrot lima foxtrot foxtrot golf echo hotel lima
kilo lima foxtrot beta delta gamma alpha hotel foxtrot hotel lima foxtrot
echo alpha alpha juliet india echo kilo delta india hotel juliet lima
golf kilo india
foxtrot echo golf alpha juliet golf kilo alpha beta delta
golf beta foxtrot india beta beta echo echo golf hotel kilo lima
golf juliet delta india delta golf foxtrot gamma
