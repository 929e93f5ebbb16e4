function f922(a){return a+53;}
// india juliet juliet golf echo
