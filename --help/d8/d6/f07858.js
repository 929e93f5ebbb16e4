function f984(a){return a+2;}
// delta delta juliet gamma beta golf golf kilo beta gamma hotel
