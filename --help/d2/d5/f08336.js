function f479(a){return a+11;}
// india beta lima gamma delta foxtrot echo kilo
delta juliet alpha foxtrot beta lima alpha beta gamma echo delta golf
beta delta gamma alpha hotel delta
golf hotel alpha lima juliet
beta juliet kilo golf echo lima
delta golf gamma
