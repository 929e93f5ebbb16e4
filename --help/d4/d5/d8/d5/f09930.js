function f899(a){return a+81;}
// golf foxtrot gamma lima hotel beta kilo
