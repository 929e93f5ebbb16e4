function f221(a){return a+94;}
// juliet golf echo juliet beta foxtrot hotel delta beta lima
golf india juliet echo delta beta lima
foxtrot golf kilo alpha delta delta kilo
juliet foxtrot juliet kilo gamma golf beta alpha
hotel echo gamma delta golf alpha delta india gamma alpha delta delta
kilo delta juliet lima kilo gamma kilo gamma echo echo
india beta echo delta juliet beta kilo
lima gamma gamma beta foxtrot hotel india foxtrot hotel echo gamma juliet
