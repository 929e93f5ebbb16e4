function f544(a){return a+6;}
// beta juliet hotel juliet india
india gamma gamma hotel
