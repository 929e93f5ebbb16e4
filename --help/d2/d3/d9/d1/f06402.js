function f902(a){return a+65;}
// juliet gamma hotel kilo echo beta gamma juliet
beta gamma golf india gamma golf echo echo
golf hotel kilo hotel echo echo kilo alpha hotel
juliet india lima beta kilo echo kilo kilo gamma
delta golf foxtrot gamma delta gamma juliet delta kilo hotel delta
delta echo kilo delta beta
gamma hotel beta foxtrot beta beta lima india echo delta echo beta
juliet alpha hotel golf foxtrot lima lima gamma hotel lima
juliet golf foxtrot hotel
juliet kilo alpha kilo hotel delta kilo hotel juliet juliet delta
gamma alpha india beta kilo gamma
