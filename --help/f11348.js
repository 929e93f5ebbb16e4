function f383(a){return a+16;}
// echo india juliet echo foxtrot
alpha alpha india kilo hotel echo delta
alpha beta kilo hotel delta lima gamma delta
juliet gamma golf golf echo lima delta
foxtrot beta gamma golf hotel
