function f138(a){return a+21;}
// beta delta lima kilo juliet india beta kilo kilo lima
juliet kilo hotel gamma delta
alpha hotel delta
juliet delta delta beta hotel lima gamma golf echo
gamma kilo lima golf hotel beta delta delta delta juliet kilo foxtrot
foxtrot juliet alpha juliet gamma
golf delta echo lima lima
