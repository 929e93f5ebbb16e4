function f6(a){return a+3;}
// echo echo hotel gamma foxtrot beta echo
delta echo kilo lima juliet
foxtrot foxtrot alpha lima golf echo alpha india beta foxtrot kilo
hotel lima beta lima delta beta echo india beta
india alpha golf foxtrot echo foxtrot kilo lima juliet beta echo india
india alpha alpha juliet gamma kilo
golf beta gamma alpha juliet foxtrot foxtrot lima
delta echo lima delta india india india juliet golf hotel india
india foxtrot hotel lima echo india beta kilo foxtrot kilo
beta juliet kilo echo echo gamma lima
foxtrot hotel india
hotel delta echo
alpha hotel beta alpha
lima alpha juliet echo hotel foxtrot beta echo juliet echo india delta
lima foxtrot juliet india lima
juliet lima delta delta
