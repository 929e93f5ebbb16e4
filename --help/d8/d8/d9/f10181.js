function f943(a){return a+21;}
// echo lima gamma juliet beta beta beta
hotel hotel gamma hotel delta gamma echo beta echo lima
delta beta india kilo
