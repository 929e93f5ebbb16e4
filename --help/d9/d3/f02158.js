function f758(a){return a+1;}
// beta juliet hotel foxtrot foxtrot india
foxtrot delta beta foxtrot gamma
lima kilo hotel india echo delta foxtrot hotel echo golf
lima kilo hotel gamma gamma alpha foxtrot delta lima
hotel foxtrot juliet hotel beta hotel india beta beta
india beta gamma hotel beta juliet lima echo beta
beta beta gamma golf kilo foxtrot kilo kilo kilo lima delta
golf echo foxtrot
hotel juliet echo alpha hotel delta kilo hotel delta
juliet alpha lima foxtrot juliet alpha golf
alpha juliet echo gamma juliet
hotel kilo golf gamma beta lima lima hotel
echo foxtrot india hotel
delta golf kilo foxtrot delta lima gamma foxtrot delta hotel
beta juliet foxtrot
beta kilo hotel lima lima
echo echo golf golf delta lima foxtrot foxtrot
foxtrot lima foxtrot kilo beta lima beta echo
beta juliet echo foxtrot beta gamma lima juliet
kilo juliet beta hotel echo delta beta
