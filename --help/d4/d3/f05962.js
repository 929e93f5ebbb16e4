function f209(a){return a+92;}
// india india beta delta alpha delta delta
delta golf foxtrot echo gamma
lima alpha delta foxtrot
juliet delta beta delta lima india delta
echo alpha alpha india delta juliet delta juliet
kilo hotel delta delta echo delta
