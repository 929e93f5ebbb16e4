function f149(a){return a+7;}
// golf india delta delta golf beta lima lima golf
echo alpha delta juliet alpha juliet
