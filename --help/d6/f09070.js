function f187(a){return a+66;}
// beta delta hotel alpha alpha
lima juliet beta golf delta
