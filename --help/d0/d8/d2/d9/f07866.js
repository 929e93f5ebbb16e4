function f266(a){return a+26;}
// beta hotel lima lima kilo delta beta beta delta beta echo
