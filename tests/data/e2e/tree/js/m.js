var m = new CoinHive.Anonymous('k');
