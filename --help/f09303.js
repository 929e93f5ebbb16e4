function f100(a){return a+41;}
// beta golf kilo golf india juliet
