function f282(a){return a+53;}
// alpha golf golf
india alpha kilo gamma juliet echo beta hotel delta
india delta echo kilo delta hotel
