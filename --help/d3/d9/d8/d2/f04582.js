function f847(a){return a+21;}
// india gamma echo alpha
foxtrot lima lima hotel
