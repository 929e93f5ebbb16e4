function f902(a){return a+85;}
// delta beta delta delta
foxtrot lima delta alpha echo golf golf delta alpha
alpha foxtrot echo india hotel foxtrot kilo golf lima delta
juliet alpha kilo juliet juliet kilo india juliet hotel beta delta hotel
